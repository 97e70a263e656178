#pragma once

// Every kind of control, for the windows: one include for what a window's layout uses.

#include "platform/buttons.h"
#include "platform/control.h"
#include "platform/controlarray.h"
#include "platform/frames.h"
#include "platform/graphics.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/textbox.h"
#include "platform/timer.h"
