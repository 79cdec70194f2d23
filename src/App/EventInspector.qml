import QtQuick
import Vantle.EventInspector

// The event inspector over the installed services and navigation: the
// main window's event-details card and the event inspector of every detail
// column. Its host sets `itemKey` and `presentation`.
EventInspectorView {}
