#pragma once
// The process environment, for tests that point the program elsewhere.
namespace testing_env {

// Sets `name` unless it is set already.
void setDefault(const char* name, const char* value);

}  // namespace testing_env
