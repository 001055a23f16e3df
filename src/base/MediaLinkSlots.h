#pragma once

// The slots of the engine function table, generated from this edition's slot list
// (<MediaLinkSlots.def>): the slot numbers, each slot's function type, convention and engine
// function name.

#include "MediaLinkConventions.h"
#include "MediaLinkTypes.h"

enum class MediaLinkSlot : int {
#define MEDIALINK_SLOT(operation, function, convention, type) operation,
#include "MediaLinkSlots.def"
  Count
};

inline constexpr int kMediaLinkSlotCount = static_cast<int>(MediaLinkSlot::Count);

template <MediaLinkSlot S>
struct MediaLinkSlotTraits;

#define MEDIALINK_CORE_SLOT(slot, function, type)   \
  template <>                                       \
  struct MediaLinkSlotTraits<MediaLinkSlot::slot> { \
    using Function = type;                          \
  };
#define MEDIALINK_SLOT(operation, function, convention, type) \
  template <>                                                 \
  struct MediaLinkSlotTraits<MediaLinkSlot::operation> {      \
    using Function = type;                                    \
    using Convention = MediaLinkConvention::convention;       \
  };
#include "MediaLinkSlots.def"

template <MediaLinkSlot S>
using MediaLinkFunction = typename MediaLinkSlotTraits<S>::Function;

// The engine function name of each slot; null for the slots that stay empty.
inline constexpr const char* kMediaLinkFunctionNames[kMediaLinkSlotCount] = {
#define MEDIALINK_EMPTY_SLOT(operation, convention, type) nullptr,
#define MEDIALINK_SLOT(operation, function, convention, type) #function,
#include "MediaLinkSlots.def"
};
