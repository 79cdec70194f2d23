import QtQuick
import QtTest
import Vantle.Settings

// The permissions and privacy pages over a center whose states the test
// sets, and the data-flow diagram under Reduce Motion.
Item {
    id: root
    width: 760
    height: 1400

    Component {
        id: permissionsComponent
        PermissionsSettingsView {
            width: 700
            center: permissionsFixture.center
        }
    }
    Component {
        id: privacyComponent
        PrivacySettingsView {
            width: 700
        }
    }
    Component {
        id: cardComponent
        LocalDataFlowCard {
            width: 700
        }
    }

    TestCase {
        name: "PermissionsPage"
        when: windowShown

        function init() {
            permissionsFixture.setReduceMotion(false);
        }

        function rowOf(page, permission) {
            return findChild(page, "permissionRow_" + permission);
        }

        function test_rowsChipsAndActions_data() {
            return [
                { tag: "granted", permission: "calendars", state: "granted", chip: "Granted", action: "Revoke" },
                { tag: "not requested", permission: "reminders", state: "notDetermined", chip: "Not requested", action: "Grant" },
                { tag: "denied consent", permission: "contacts", state: "denied", chip: "Denied", action: "Grant" },
                { tag: "restricted", permission: "contacts", state: "restricted", chip: "Restricted", action: "" },
                { tag: "library denied", permission: "fullDiskAccess", state: "denied", chip: "Denied", action: "Show Folder" },
                { tag: "library open", permission: "fullDiskAccess", state: "granted", chip: "Granted", action: "" }
            ];
        }
        function test_rowsChipsAndActions(data) {
            const states = ["unknown", "unknown", "unknown", "granted", "unknown", "granted"];
            states[["calendars", "reminders", "contacts", "notesAutomation", "fullDiskAccess"].indexOf(data.permission)] = data.state;
            permissionsFixture.setStates(states, true);
            const page = createTemporaryObject(permissionsComponent, root);
            verify(page);
            const row = rowOf(page, data.permission);
            verify(row);
            compare(findChild(row, "permissionChip").text, data.chip);
            const action = findChild(row, "permissionAction");
            compare(action.visible, data.action.length > 0);
            if (data.action.length > 0)
                compare(action.text, data.action);
            compare(findChild(page, "permissionsCard").rowCount, 4);
        }

        // Rows are made anew when a state changes: each check finds its row again.
        function chipOf(page, permission) {
            const row = rowOf(page, permission);
            return row ? findChild(row, "permissionChip").text : "";
        }
        function actionOf(page, permission) {
            return findChild(rowOf(page, permission), "permissionAction");
        }

        function test_grantThenRevokeThroughTheDialog() {
            permissionsFixture.setStates(["denied", "unknown", "unknown", "granted", "granted", "granted"], true);
            const page = createTemporaryObject(permissionsComponent, root);
            compare(chipOf(page, "calendars"), "Denied");
            mouseClick(actionOf(page, "calendars"));
            tryVerify(() => chipOf(page, "calendars") === "Granted");
            compare(actionOf(page, "calendars").text, "Revoke");

            mouseClick(actionOf(page, "calendars"));
            const dialog = findChild(page, "revokeDialog");
            tryCompare(dialog, "opened", true);
            compare(findChild(dialog.contentItem, "dialogTitle").text, "Revoke Calendars access?");
            compare(findChild(dialog.contentItem, "dialogMessage").text,
                    "Calendar and Today will stop showing events until you grant access again.");
            mouseClick(findChild(dialog.contentItem, "dialogButton0"));
            tryVerify(() => chipOf(page, "calendars") === "Not requested");
            compare(page.model.pendingRevoke, "");
            compare(findChild(page, "revokeFailedAlert").opened, false);
        }

        function test_cancelledRevokeChangesNothing() {
            permissionsFixture.setStates(["granted", "unknown", "unknown", "granted", "granted", "granted"], true);
            const page = createTemporaryObject(permissionsComponent, root);
            mouseClick(actionOf(page, "calendars"));
            const dialog = findChild(page, "revokeDialog");
            tryCompare(dialog, "opened", true);
            mouseClick(findChild(dialog.contentItem, "dialogButton1"));
            tryCompare(dialog, "opened", false);
            compare(page.model.pendingRevoke, "");
            compare(chipOf(page, "calendars"), "Granted");
        }

        function test_failedRevokeShowsTheAlert() {
            permissionsFixture.setStates(["unknown", "unknown", "granted", "granted", "granted", "granted"], false);
            const page = createTemporaryObject(permissionsComponent, root);
            page.model.askRevoke("contacts");
            page.model.confirmRevoke();
            const alert = findChild(page, "revokeFailedAlert");
            tryCompare(alert, "opened", true);
            compare(findChild(alert.contentItem, "dialogTitle").text, "Couldn't revoke Contacts access");
            compare(findChild(alert.contentItem, "dialogMessage").text, "Vantle couldn't update its preferences file.");
            mouseClick(findChild(alert.contentItem, "dialogButton0"));
            tryCompare(alert, "opened", false);
            compare(page.model.failedRevoke, "");
        }

        function test_monitoringFollowsThePage() {
            const page = createTemporaryObject(permissionsComponent, root);
            verify(permissionsFixture.isMonitoring());
            page.visible = false;
            verify(!permissionsFixture.isMonitoring());
            page.visible = true;
            verify(permissionsFixture.isMonitoring());
            page.destroy();
            tryVerify(() => !permissionsFixture.isMonitoring());
        }
    }

    TestCase {
        name: "PrivacyPage"
        when: windowShown

        function test_defaultsFooterAndClearDialog() {
            const page = createTemporaryObject(privacyComponent, root);
            compare(findChild(page, "crashReportsSwitch").checked, true);
            compare(findChild(page, "usageStatisticsSwitch").checked, false);
            page.model.reportingHost = "";
            compare(findChild(findChild(page, "reportingCard"), "settingsCardFooter").text,
                    "This build has no reporting service, so nothing is sent; your choices are kept.");
            page.model.reportingHost = "reports.example.org";
            verify(findChild(findChild(page, "reportingCard"), "settingsCardFooter").text.startsWith("Both go to reports.example.org and never"));

            mouseClick(findChild(page, "clearActivityLogButton"));
            const dialog = findChild(page, "clearActivityLogDialog");
            tryCompare(dialog, "opened", true);
            compare(findChild(dialog.contentItem, "dialogTitle").text, "Clear the entire activity log?");
            compare(findChild(dialog.contentItem, "dialogButton0").text, "Clear Activity Log");
            mouseClick(findChild(dialog.contentItem, "dialogButton1"));
            tryCompare(dialog, "opened", false);
            compare(page.model.showClearConfirmation, false);
        }
    }

    TestCase {
        name: "DataFlowDiagram"
        when: windowShown

        function cleanup() {
            permissionsFixture.setReduceMotion(false);
        }

        // Link previews fetch pages: the heading claims only what never leaves.
        function test_thePrivacyHeadingHoldsBesideTheLinkPreviews() {
            const card = createTemporaryObject(cardComponent, root);
            verify(findChild(card, "privacySummary").text.includes("fetches that page from its website"));
            compare(findChild(card, "privacyHeading").text, "Your calendars, notes and reminders never leave this computer");
        }

        function test_animatesOnlyWithoutReduceMotion() {
            const card = createTemporaryObject(cardComponent, root);
            const lanes = findChild(card, "dataFlowLanes");
            compare(lanes.animated, true);
            permissionsFixture.setReduceMotion(true);
            compare(lanes.animated, false);
            compare(lanes.readPulses, [0, 0, 0]);
            compare(lanes.writePulses, [0, 0, 0]);
        }
    }
}
