/*
 * Sets or removes variables of this process with setenv, whose last argument decides whether an
 * existing value survives.
 */
#include "support/environment.h"

#include <stdlib.h>

namespace testing_env {

void setDefault(const char* name, const char* value) { setenv(name, value, 0); }

void set(const char* name, const char* value) {
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

}  // namespace testing_env
