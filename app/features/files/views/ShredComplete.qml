import QtQuick
import ZmKit
import App

// What the shred did: files destroyed, bytes overwritten, the failures, and Done.
AppCard {
    id: root
    objectName: "shredder.complete"
    required property shredderView view
    height: column.implicitHeight + 40

    Column {
        id: column
        width: parent.width
        spacing: 12
        ZmIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: ZmGlyph.CheckCircle2
            size: 32
            color: Zm.theme.statusSuccess
        }
        ZmLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.view.resultTitle
            textStyle: Zm.theme.titleMedium
            Accessible.role: Accessible.Heading
        }
        ZmLabel {
            objectName: "shredder.resultText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.view.resultText
            textStyle: Zm.theme.bodyMedium
            wrapMode: Text.Wrap
        }
        AppAlert {
            objectName: "shredder.errors"
            width: parent.width
            visible: root.view.showErrors
            tone: "warning"
            title: root.view.errorsTitle
            message: root.view.errorsText
        }
        TarvoButton {
            objectName: "shredder.done"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.view.doneLabel
            onClicked: Files.resetShredder()
        }
    }
}
