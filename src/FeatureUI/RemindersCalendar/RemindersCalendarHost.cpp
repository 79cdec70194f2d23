#include "FeatureUI/RemindersCalendar/RemindersCalendarHost.h"
