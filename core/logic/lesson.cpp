#include "core/logic/lesson.h"

#include <algorithm>

#include "core/logic/logic_context.h"

namespace di1 {

int32_t SetLesson(const LogicContext& sim, int lesson) {
  sim.logic.lessonNo = std::clamp(lesson, kTopicList, kLastLesson);
  return sim.logic.lessonNo;
}

}  // namespace di1
