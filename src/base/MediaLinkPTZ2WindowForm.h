#pragma once

// The older form of the fisheye PTZ conversion, which the editions with the older engine interface
// name in their <MediaLinkSlotForms.h>: two play IDs, three PTZ points and two values.

#define MEDIALINK_OLDER_PTZ2WINDOW_SLOT                                                                      \
  MEDIALINK_SLOT(FEC_PTZ2Window, MX_FEC_PTZ2Window, Status,                                                  \
                 int(int mainPlay, int subPlay, _MX_PTZPARAM first, _MX_PTZPARAM second, _MX_PTZPARAM third, \
                     float const* firstValue, float const* secondValue))
