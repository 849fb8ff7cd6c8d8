/*
 * Runs answers from a swapped-out list, so they may post again.
 */
#include "platform/services/answer_queue.h"

namespace qvt::eng {

void AnswerQueue::deliver() {
  std::vector<std::function<void()>> now;
  now.swap(pending_);
  for (auto& answer : now) answer();
}

}  // namespace qvt::eng
