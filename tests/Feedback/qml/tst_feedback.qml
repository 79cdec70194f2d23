import QtQuick
import QtTest
import Vantle.Services
import Vantle.Settings

// The Feedback page over the container's model and a local service: the
// sent list's four states, the labels that follow the model, the rows'
// long-description rule and status chips.
Item {
    id: root
    width: 760
    height: 1800

    readonly property var model: Services.feedback

    Component {
        id: pageComponent
        FeedbackSettingsView {
            width: 712
        }
    }

    function entry(id, status, description, hasScreenshot) {
        return JSON.stringify({
            "id": id,
            "kind": "bug",
            "title": "Title " + id,
            "description": description,
            "status": status,
            "created_at": "2026-12-18T14:20:00Z",
            "has_screenshot": hasScreenshot === true
        });
    }
    function list(entries, allowance) {
        return "{\"entries\":[" + entries.join(",") + "]," + allowance + "}";
    }

    TestCase {
        name: "FeedbackPage"
        when: windowShown

        function init() {
            tryCompare(root.model, "isLoading", false, 3000);
            feedbackFixture.clearForm();
        }

        function loaded(answer, status) {
            feedbackFixture.serve(answer, status === undefined ? 200 : status);
            const page = createTemporaryObject(pageComponent, root);
            verify(page);
            tryCompare(root.model, "isLoading", false, 3000);
            tryVerify(() => feedbackFixture.laidOut(page), 3000, "the answer's rows are placed");
            return page;
        }

        function sentAction(page) {
            return findChild(findChild(page, "feedbackSentCard"), "settingsCardAction");
        }

        function test_a_beforeTheFirstAnswer() {
            feedbackFixture.stall();
            const page = createTemporaryObject(pageComponent, root);
            tryCompare(root.model, "isLoading", true);
            verify(findChild(page, "feedbackLoadingRow").visible);
            compare(findChild(page, "feedbackSendRow").label, "Up to 5 a day");
            compare(findChild(page, "feedbackSendRow").description, null);
            verify(!findChild(page, "feedbackSendButton").enabled);
            verify(!sentAction(page).enabled);
            // The failure arrives while nothing is listed: the warning row.
            tryCompare(root.model, "isLoading", false, 3000);
            verify(findChild(page, "feedbackListErrorRow").visible);
            compare(findChild(page, "feedbackRetryButton").text, "Retry");
            verify(!findChild(page, "feedbackLoadingRow").visible);
        }

        function test_b_retryWaitsWhileItRuns() {
            const page = loaded("", 500);
            verify(findChild(page, "feedbackListErrorRow").visible);
            feedbackFixture.stall();
            const retry = findChild(page, "feedbackRetryButton");
            mouseClick(retry);
            compare(retry.text, "Retrying…");
            verify(!retry.enabled);
            verify(!sentAction(page).enabled);
            tryCompare(root.model, "isLoading", false, 3000);
            verify(retry.enabled);
        }

        function test_bb_withoutAServiceTheListSaysSoWithoutRetry() {
            feedbackFixture.withoutService();
            const page = createTemporaryObject(pageComponent, root);
            tryCompare(findChild(page, "feedbackListErrorText"), "text", "This build has no feedback service.");
            verify(findChild(page, "feedbackListErrorRow").visible);
            verify(!findChild(page, "feedbackRetryButton").visible, "no retry can reach a service that is not there");
            verify(!sentAction(page).enabled);
            compare(root.model.isLoading, false);
        }

        function test_c_emptyList() {
            const page = loaded(list([], "\"remaining\":5"));
            verify(findChild(page, "feedbackEmptyState").visible);
            compare(findChild(page, "feedbackSendRow").label, "5 more today");
        }

        function test_d_rows_data() {
            return [
                { tag: "220 characters", description: "x".repeat(220), status: "open", chip: "Received", long: false },
                { tag: "221 characters", description: "x".repeat(221), status: "in-progress", chip: "In Progress", long: true },
                { tag: "two line feeds", description: "one\ntwo\nthree", status: "needs-info", chip: "Needs Info", long: false },
                { tag: "three line feeds", description: "one\ntwo\nthree\n", status: "OPEN", chip: "Open", long: true },
                { tag: "empty status", description: "short", status: "", chip: "", long: false }
            ];
        }
        function test_d_rows(data) {
            const page = loaded(list([root.entry("r1", data.status, data.description, false)], "\"remaining\":4"));
            const row = findChild(page, "feedbackEntry_r1");
            verify(row);
            compare(findChild(row, "feedbackStatusChip").text, data.chip);
            compare(findChild(row, "feedbackShowMore").visible, data.long);
            compare(findChild(row, "feedbackEntryFooter").visible, data.long);
        }

        function test_e_showMoreAndScreenshotButton() {
            const page = loaded(list([root.entry("r2", "open", "y".repeat(400), true)], "\"remaining\":4"));
            const row = findChild(page, "feedbackEntry_r2");
            const more = findChild(row, "feedbackShowMore");
            verify(findChild(row, "feedbackShowScreenshot").visible);
            compare(more.text, "Show More");
            verify(findChild(row, "feedbackEntryDescription").visible);
            mouseClick(more);
            compare(more.text, "Show Less");
            verify(findChild(row, "feedbackEntryFullDescription").visible);
            mouseClick(more);
            compare(more.text, "Show More");
        }

        function test_f_listErrorOverEntries() {
            loaded(list([root.entry("r3", "resolved", "z", false)], "\"remaining\":4"));
            const page = loaded("oops", 500);
            verify(findChild(page, "feedbackListErrorLine").visible);
            verify(!findChild(page, "feedbackListErrorRow").visible);
            verify(findChild(page, "feedbackEntry_r3"));
            verify(sentAction(page).enabled);
        }

        function test_g_kindSwitchesPrompts() {
            const page = loaded(list([], "\"remaining\":5"));
            const title = findChild(page, "feedbackTitleField");
            const area = findChild(page, "feedbackDescriptionArea");
            compare(title.placeholderText, "What went wrong?");
            compare(area.placeholderText, "Steps to reproduce…");
            root.model.kind = "feedback";
            compare(title.placeholderText, "What's it about?");
            compare(area.placeholderText, "Tell us more…");
            root.model.kind = "bug";
            compare(title.placeholderText, "What went wrong?");
        }

        function test_h_sendingAndLimit() {
            const page = loaded(list([], "\"remaining\":1"));
            compare(findChild(page, "feedbackSendRow").label, "1 more today");
            const send = findChild(page, "feedbackSendButton");
            verify(!send.enabled);
            root.model.title = "Title";
            root.model.details = "Details";
            verify(send.enabled);
            compare(findChild(page, "feedbackChooseButton").text, "Choose…");
            verify(!findChild(page, "feedbackRemoveButton").visible);
            feedbackFixture.stall();
            mouseClick(send);
            compare(send.text, "Sending…");
            verify(!send.enabled);
            verify(!findChild(page, "feedbackScreenshotButtons").enabled);
            tryCompare(root.model, "isSending", false, 3000);
            compare(send.text, "Send");
            verify(findChild(page, "feedbackFormError").visible);

            const limited = loaded(list([], "\"remaining\":0,\"resetsAt\":\"2099-01-01T08:00:00Z\""));
            const row = findChild(limited, "feedbackSendRow");
            compare(row.label, "Daily limit reached");
            verify(String(row.description).startsWith("You can send another on "));
            verify(!findChild(limited, "feedbackSendButton").enabled);
            const bare = loaded(list([], "\"remaining\":0"));
            compare(findChild(bare, "feedbackSendRow").description, null);
        }

        function test_j_leavingThePageCancelsNothing() {
            loaded("broken", 500);
            verify(root.model.listError !== "");
            feedbackFixture.serve(list([root.entry("r9", "open", "kept", false)], "\"remaining\":4"));
            const page = pageComponent.createObject(root);
            verify(root.model.isLoading);
            page.destroy();
            tryCompare(root.model, "isLoading", false, 3000);
            compare(root.model.listError, "");
            compare(root.model.entryCount, 1);
        }

        function test_k_fieldsReadBackTheClippedText() {
            const page = loaded(list([], "\"remaining\":3"));
            const title = findChild(page, "feedbackTitleField");
            root.model.title = "t".repeat(118);
            title.forceActiveFocus();
            title.cursorPosition = 5;
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_B);
            keyClick(Qt.Key_C);
            compare(root.model.title.length, 120);
            compare(title.text, root.model.title);
            // The clip drops the end: what was typed stays, cursor after it.
            compare(title.text.substring(5, 8), "abc");
            compare(title.cursorPosition, 8);
            // The field still follows the model.
            root.model.title = "";
            compare(title.text, "");

            const area = findChild(page, "feedbackDescriptionArea");
            root.model.details = "d".repeat(4999);
            area.forceActiveFocus();
            area.cursorPosition = 0;
            keyClick(Qt.Key_X);
            keyClick(Qt.Key_Y);
            compare(root.model.details.length, 5000);
            compare(area.text, root.model.details);
            compare(area.text.substring(0, 1), "x");
            root.model.details = "";
            compare(area.text, "");
        }

        function test_i_ctrlReturnSendsOnlyWhenEnabled() {
            const page = loaded(list([], "\"remaining\":3"));
            const area = findChild(page, "feedbackDescriptionArea");
            area.forceActiveFocus();
            keyClick(Qt.Key_Return, Qt.ControlModifier);
            compare(root.model.details, "");
            verify(!root.model.isSending);
        }
    }
}
