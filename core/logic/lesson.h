#pragma once
// The tutorial's lesson number belongs to the instrument: the logic pass
// reads it (kLowAltitudeLesson flies at the low altitudes of its exercise). The learn
// window and the headless runner both set it here.

#include <cstdint>

namespace di1 {

struct LogicContext;

inline constexpr int kTopicList = 0;  // lesson 0 lists the topics
inline constexpr int kLastLesson = 11;
// The lesson whose exercise flies low: the altitudes start near the ground.
inline constexpr int kLowAltitudeLesson = 7;

// Makes `lesson`, taken into kTopicList..kLastLesson, the lesson on show and
// returns it. The logic takes it up with the next redraw.
int32_t SetLesson(const LogicContext& ctx, int lesson);

}  // namespace di1
