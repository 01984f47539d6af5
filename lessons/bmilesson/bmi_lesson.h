// bmilesson: a picture in a scroll area above a local web page, the two
// joined by a splitter the user can drag.
#pragma once

namespace lessons {

[[noreturn]] void run_bmi_lesson();

}  // namespace lessons
