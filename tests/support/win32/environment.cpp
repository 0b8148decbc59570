#include "support/environment.h"

#include <stdlib.h>

namespace testing_env {

void setDefault(const char* name, const char* value) {
  if (!getenv(name)) _putenv_s(name, value);
}

// An empty value removes the variable, as the C runtime has it.
void set(const char* name, const char* value) { _putenv_s(name, value ? value : ""); }

}  // namespace testing_env
