#pragma once
// A text picture of what the UI shows: the windows on the root, bottom to top, and under each
// its visible objects with their names, kinds, texts, controller pages and progress values.
// Lets a person or a test see a screen without a window.
#include <string>

namespace UIKit {

class GObject;

std::string DumpVisibleTree();
// One object and its visible descendants, indented by depth.
std::string DumpObject(const GObject& object, int depth = 0);

} // namespace UIKit
