#pragma once
// The process environment, for tests that point the program elsewhere.
namespace testing_env {

// Sets `name` unless it is set already.
void setDefault(const char* name, const char* value);
// Sets `name` to `value`, or removes it when `value` is null.
void set(const char* name, const char* value);

}  // namespace testing_env
