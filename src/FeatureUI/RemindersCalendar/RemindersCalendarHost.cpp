#include "FeatureUI/RemindersCalendar/RemindersCalendarHost.h"

#include "moc_RemindersCalendarHost.cpp"
