/*
 * Stores the lesson number clamped to 0..11 (a request of 15 becomes 11) and returns it.
 */
#include "core/logic/lesson.h"

#include <algorithm>

#include "core/logic/logic_context.h"

namespace di1 {

int32_t SetLesson(const LogicContext& ctx, int lesson) {
  ctx.logic.lessonNo = std::clamp(lesson, kTopicList, kLastLesson);
  return ctx.logic.lessonNo;
}

}  // namespace di1
