// Lines without a shoulder flag and break lines without arrows: a text's bSpShoulder, isShowArrow
// and BLArrowList are not read, and the written text has none of them.

#include "SnapLineShoulderArrowText.h"

void ReadShoulderFlag(XMLNode const& /*element*/, CSnapLine& /*line*/) {}

void ReadBreakArrowFlag(XMLNode const& /*breakLine*/, CSnapLine& /*line*/) {}

void AddBreakArrowFlag(XMLNode& /*breakLine*/, CSnapLine const& /*line*/) {}

void AddBreakArrowList(XMLNode& /*breakLine*/, CSnapLine const& /*line*/) {}
