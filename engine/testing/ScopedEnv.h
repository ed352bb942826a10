// Sets (or unsets) an environment variable for one test and puts the old value back when it goes.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace engine::testing {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value, bool overwrite = true) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), overwrite ? 1 : 0);
  }
  ScopedEnv(const char* name, std::nullopt_t) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace engine::testing
