#include "support/environment.h"

#include <stdlib.h>

namespace testing_env {

void setDefault(const char* name, const char* value) {
  if (!getenv(name)) _putenv_s(name, value);
}

}  // namespace testing_env
