import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The quick shredder: the pick card, the pass chips, the file list and the bottom bar;
// while shredding a spinner, afterwards the result or the error. Nothing is destroyed
// before the confirmation.
Item {
    id: root
    objectName: "tools.shredder"
    readonly property var tool: Tools.shredder
    readonly property shredderToolView view: tool ? tool.view : emptyView
    property shredderToolView emptyView

    ToolBusyView {
        objectName: "tools.shredder.shredding"
        visible: root.view.screen === "shredding"
        anchors.fill: parent
        text: root.view.shredding
        note: root.view.overwriting
    }
    Flickable {
        id: resultScroll
        objectName: "tools.shredder.result"
        visible: root.view.screen === "result"
        anchors.fill: parent
        contentHeight: result.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        AppCard {
            id: result
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: Math.min(400, resultScroll.width - 40)
            implicitHeight: resultColumn.implicitHeight + 36
            emphasis: "primary"
            Column {
                id: resultColumn
                width: parent.width
                spacing: 8
                ZmIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    glyph: ZmGlyph.CheckCircle2
                    size: 32
                    color: Zm.theme.statusGood
                }
                ZmLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.view.completeTitle
                    textStyle: Zm.theme.titleMedium
                    Accessible.role: Accessible.Heading
                }
                ZmLabel {
                    objectName: "tools.shredder.destroyed"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.view.destroyed
                    textStyle: Zm.theme.bodyMedium
                    wrapMode: Text.Wrap
                }
                ZmLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.view.overwritten
                    textStyle: Zm.theme.bodySmall
                    color: Zm.theme.textSecondary
                    wrapMode: Text.Wrap
                }
                AppAlert {
                    objectName: "tools.shredder.failures"
                    width: parent.width
                    visible: root.view.failuresTitle !== ""
                    tone: "warning"
                    title: root.view.failuresTitle
                    message: root.view.failures
                }
                TarvoButton {
                    objectName: "tools.shredder.done"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.view.doneLabel
                    onClicked: root.tool.reset()
                }
            }
        }
    }
    TarvoEmptyState {
        objectName: "tools.shredder.error"
        visible: root.view.screen === "error"
        anchors.fill: parent
        error: true
        title: root.view.failedTitle
        message: root.view.errorText
        actions: [
            TarvoButton {
                objectName: "tools.shredder.tryAgain"
                text: root.view.tryAgainLabel
                onClicked: root.tool.reset()
            }
        ]
    }
    Item {
        id: main
        objectName: "tools.shredder.main"
        visible: root.view.screen === "main"
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 16

        ShredDropCard {
            id: drop
            width: parent.width
            hint: root.view.dropHint
            warning: root.view.dropWarning
            onTapped: root.tool.pickFiles()
        }
        Row {
            id: passes
            anchors.top: drop.bottom
            anchors.topMargin: 12
            spacing: 8
            ZmLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.view.passesLabel
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
            }
            Repeater {
                model: root.view.passChoices
                delegate: TarvoChoice {
                    required property shredPassChoice modelData
                    objectName: "tools.shredder.passes." + modelData.passes
                    selected: modelData.selected
                    paddingH: 10
                    paddingV: 5
                    semanticLabel: modelData.label
                    onTapped: root.tool.setPasses(modelData.passes)
                    ZmLabel {
                        text: modelData.label
                        textStyle: Zm.theme.labelMedium
                        font.weight: modelData.selected ? Font.Bold : Font.Normal
                        Accessible.ignored: true
                    }
                }
            }
        }
        ZmLabel {
            objectName: "tools.shredder.noFiles"
            visible: root.view.files.length === 0
            anchors.centerIn: list
            text: root.view.noFiles
            textStyle: Zm.theme.bodyMedium
            color: Zm.theme.textSecondary
        }
        ListView {
            id: list
            objectName: "tools.shredder.files"
            anchors.top: passes.bottom
            anchors.topMargin: 12
            anchors.bottom: bottomBar.top
            anchors.bottomMargin: 8
            width: parent.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.files
            ScrollBar.vertical: ZmScrollBar {}
            delegate: ShredFileLine {
                required property shredFileRow modelData
                required property int index
                width: list.width
                row: modelData
                removeTip: root.view.removeTip
                onRemoved: root.tool.removeFile(index)
            }
        }
        Column {
            id: bottomBar
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: 10
            AppAlert {
                width: parent.width
                tone: "warning"
                title: root.view.warningTitle
                message: root.view.warningBody
            }
            Item {
                width: parent.width
                height: 36
                ZmLabel {
                    objectName: "tools.shredder.summary"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.view.summary !== ""
                    text: root.view.summary
                    textStyle: Zm.theme.bodySmall
                    color: Zm.theme.textSecondary
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    TarvoButton {
                        objectName: "tools.shredder.clearAll"
                        visible: root.view.files.length > 0
                        kind: "text"
                        text: root.view.clearAllLabel
                        onClicked: root.tool.clearAll()
                    }
                    TarvoButton {
                        objectName: "tools.shredder.shred"
                        enabled: root.view.canShred
                        destructive: true
                        icon: ZmGlyph.Trash2
                        text: root.view.shredLabel
                        onClicked: confirm.open()
                    }
                }
            }
        }
    }
    QuickShredConfirmDialog {
        id: confirm
        view: root.view.confirm
        onConfirmed: root.tool.shred()
    }
}
