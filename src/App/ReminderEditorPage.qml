import QtQuick
import Vantle.ReminderEditor

// The reminder editor sheet for a new or edit reminder request, loaded when
// the first one comes: its model reads the request from the navigation.
ReminderEditorSheet {}
