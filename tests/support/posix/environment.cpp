#include "support/environment.h"

#include <stdlib.h>

namespace testing_env {

void setDefault(const char* name, const char* value) { setenv(name, value, 0); }

}  // namespace testing_env
