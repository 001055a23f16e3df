// Everything of the appkit stand-in at once.
#pragma once

#include "AutoreleasePool.h"
#include "Bundle.h"
#include "Dictionary.h"
#include "Keychain.h"
#include "Notification.h"
#include "NotificationCenter.h"
#include "Number.h"
#include "Object.h"
#include "RunLoop.h"
#include "SavePanel.h"
#include "String.h"
#include "Timer.h"
#include "Workspace.h"
