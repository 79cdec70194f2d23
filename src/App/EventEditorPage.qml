import QtQuick
import Vantle.EventEditor

// The event editor sheet for a new or edit event request, loaded when the
// first one comes: its model reads the request from the navigation.
EventEditorSheet {}
