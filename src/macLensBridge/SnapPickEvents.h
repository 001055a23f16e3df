#pragma once

class CLensBridge;

// The sub-window events of a snap shape picked with the mouse (LensBridgeSnapPicks.cpp): a picked
// line, polygon or rectangle reaches the page through the instance's reports. False, and nothing
// sent, for any other event.
bool AnswerSnapPickEvent(CLensBridge& bridge, unsigned type, unsigned window);
