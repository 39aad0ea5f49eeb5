#pragma once
// The toolkit's rich-text parser with one more tag: [br] is a line break.
#include "platform/ui/UIConfig.h"

class BrUBBParser : public UIKit::UBBParser {
public:
    BrUBBParser();
};
