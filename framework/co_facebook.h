#pragma once
// A social connection of the options screen. There is no social network behind it: the one kind
// that exists connects at once under a test user.
#include <string>

namespace qvt {

class co_base {
 public:
  virtual ~co_base() = default;
  virtual bool tryConnect() = 0;
  virtual void disconnect() = 0;
  virtual bool tryGetUserIdString(std::string& out) = 0;

  bool disconnected = true;
};

class co_facebook : public co_base {
 public:
  bool tryConnect() override {
    disconnected = false;
    return true;
  }
  void disconnect() override { disconnected = true; }
  bool tryGetUserIdString(std::string& out) override {
    if (disconnected) return false;
    out = "TESTUSER";
    return true;
  }
};

}  // namespace qvt
