#include "core/logic/lesson.h"

#include <algorithm>

#include "core/simulator.h"

namespace di1 {

int32_t SetLesson(Simulator& sim, int lesson) {
  sim.logic.lessonNo = std::clamp(lesson, kTopicList, kLastLesson);
  return sim.logic.lessonNo;
}

}  // namespace di1
