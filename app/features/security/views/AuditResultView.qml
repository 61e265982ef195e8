import QtQuick
import ZmKit
import App

// The audit's result: the checks that need the user and the passed ones beside the score
// and history cards; one column below 900 wide, the cards first.
Flickable {
    id: root
    objectName: "security.audit.result"
    required property auditTabView view
    readonly property bool wide: width >= 900
    readonly property real innerWidth: width - 48
    readonly property real sideWidth: wide ? 380 : innerWidth
    readonly property real mainWidth: wide ? innerWidth - 380 - 16 : innerWidth
    contentHeight: (wide ? Math.max(main.height, side.height) : side.height + 16 + main.height) + 40
    clip: true

    Column {
        id: side
        x: root.wide ? 24 + root.mainWidth + 16 : 24
        y: 16
        width: root.sideWidth
        spacing: 16
        AuditScoreCard {
            width: parent.width
            view: root.view
        }
        AuditLastAuditsCard {
            width: parent.width
            view: root.view
        }
    }
    Column {
        id: main
        x: 24
        y: root.wide ? 16 : side.y + side.height + 16
        width: root.mainWidth
        AuditHeading {
            width: parent.width
            visible: root.view.needsYou.length > 0
            title: root.view.needsYouTitle
            note: root.view.needsYouNote
        }
        Repeater {
            model: root.view.needsYou
            delegate: AuditCheckRow {
                required property auditCheckRowView modelData
                width: main.width
                row: modelData
                view: root.view
            }
        }
        Item {
            width: 1
            height: 16
            visible: root.view.needsYou.length > 0
        }
        TarvoCard {
            objectName: "security.audit.passed"
            width: parent.width
            visible: root.view.passed.length > 0
            title: root.view.passedTitle
            trailing: AuditNote { text: root.view.passedNote }
            Column {
                width: parent.width
                Repeater {
                    model: root.view.passed
                    delegate: AuditPassedRow {
                        required property auditPassedRowView modelData
                        width: parent.width
                        row: modelData
                    }
                }
            }
        }
    }
}
