import QtQuick
import Vantle.ReleaseNotes

// The main window's What's New card: the popup over the presenter's
// releases, its two actions the presenter's. A file of its own, so the
// popup host's loader can make it.
WhatsNewPopupView {
    releases: WhatsNew.presenter ? WhatsNew.presenter.candidates : []
    onShowAllReleaseNotes: {
        if (WhatsNew.presenter)
            WhatsNew.presenter.showAllReleaseNotes();
    }
    onDismiss: {
        if (WhatsNew.presenter)
            WhatsNew.presenter.dismiss();
    }
}
