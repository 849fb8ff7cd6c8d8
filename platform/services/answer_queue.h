#pragma once
// Answers of the outside services are never given inside the call that asked: they wait here
// and are delivered at the next step, as a real service would answer on a later frame.
#include <functional>
#include <vector>

namespace qvt::eng {

class AnswerQueue {
 public:
  void post(std::function<void()> answer) { pending_.push_back(std::move(answer)); }
  // Runs the answers posted before this call; answers they post wait for the next one.
  void deliver();
  void clear() { pending_.clear(); }
  bool empty() const { return pending_.empty(); }

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace qvt::eng
