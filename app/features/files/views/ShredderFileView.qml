import QtQuick
import ZmKit
import App

// The chosen files: the toolbar, the list (or what the shredder is for) and the footer
// with the warning, the summary and Shred.
Item {
    id: root
    required property shredderView view
    signal addRequested()
    signal shredRequested()

    Row {
        id: toolbar
        x: 24
        width: parent.width - 48
        spacing: 8
        TarvoButton {
            objectName: "shredder.add"
            icon: ZmGlyph.File
            text: root.view.addLabel
            onClicked: root.addRequested()
        }
        TarvoButton {
            objectName: "shredder.clear"
            visible: root.view.hasFiles
            kind: "text"
            text: root.view.clearLabel
            onClicked: Files.clearShredderFiles()
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: toolbar.verticalCenter
        spacing: 8
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.passesLabel
            textStyle: Zm.theme.bodyMedium
            Accessible.ignored: true
        }
        TarvoDropdown {
            objectName: "shredder.passes"
            width: 160
            accessibleName: root.view.passesLabel
            value: root.view.passes
            items: root.view.passChoices.map(choice => ({ label: choice.label, value: choice.value }))
            onChosen: value => Files.setShredderPasses(value)
        }
    }
    TarvoEmptyState {
        objectName: "shredder.empty"
        anchors.top: toolbar.bottom
        anchors.bottom: footer.top
        width: parent.width
        visible: !root.view.hasFiles
        icon: ZmGlyph.Trash2
        title: root.view.emptyTitle
        message: root.view.emptyHint
    }
    ListView {
        objectName: "shredder.list"
        anchors.top: toolbar.bottom
        anchors.topMargin: 12
        anchors.bottom: footer.top
        anchors.bottomMargin: 8
        x: 24
        width: parent.width - 48
        visible: root.view.hasFiles
        clip: true
        spacing: 6
        model: Files.shredderRows
        delegate: ShredderFileRow {
            width: ListView.view.width
            removeLabel: root.view.removeLabel
        }
    }
    Column {
        id: footer
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        x: 24
        width: parent.width - 48
        spacing: 10
        Rectangle { width: parent.width; height: 1; color: Zm.theme.borderColor }
        AppAlert {
            width: parent.width
            tone: "warning"
            message: root.view.footerWarning
        }
        Item {
            width: parent.width
            height: shredButton.height
            ZmLabel {
                objectName: "shredder.summary"
                anchors.verticalCenter: parent.verticalCenter
                text: root.view.summary
                textStyle: Zm.theme.bodyMedium
            }
            TarvoButton {
                id: shredButton
                objectName: "shredder.shred"
                anchors.right: parent.right
                destructive: true
                enabled: root.view.hasFiles
                icon: ZmGlyph.Trash2
                text: root.view.shredLabel
                onClicked: root.shredRequested()
            }
        }
    }
}
