import QtQuick
import ZmKit
import App

// The free-space wipe of the selected volume: what it does, the run, the outcome; where the
// host has none, only that it is not available.
AppCard {
    id: root
    objectName: "diskUtility.wipe"
    required property diskUtilityView view
    height: column.implicitHeight + 32

    Column {
        id: column
        width: parent.width
        spacing: 10
        ZmLabel {
            text: root.view.wipeTitle
            textStyle: Zm.theme.titleSmall
            Accessible.role: Accessible.Heading
        }
        ZmLabel {
            objectName: "diskUtility.wipeUnavailable"
            width: parent.width
            visible: !root.view.wipeAvailable
            text: root.view.wipeUnavailableText
            textStyle: Zm.theme.bodyMedium
            color: Zm.theme.textSecondary
            wrapMode: Text.Wrap
        }
        ZmLabel {
            width: parent.width
            visible: root.view.wipeAvailable
            text: root.view.wipeDescription
            textStyle: Zm.theme.bodyMedium
            wrapMode: Text.Wrap
        }
        ZmLabel {
            width: parent.width
            visible: root.view.wipeAvailable
            text: root.view.wipeNote
            textStyle: Zm.theme.bodySmall
            font.italic: true
            color: Zm.theme.textSecondary
            wrapMode: Text.Wrap
        }
        Row {
            visible: root.view.wiping
            spacing: 8
            TarvoSpinner { accessibleName: root.view.wipingText }
            ZmLabel { text: root.view.wipingText; textStyle: Zm.theme.bodyMedium }
        }
        Row {
            visible: root.view.wipeDone
            spacing: 8
            ZmIcon { glyph: ZmGlyph.CheckCircle2; size: 18; color: Zm.theme.statusSuccess }
            ZmLabel { text: root.view.wipeDoneText; font.weight: Font.DemiBold }
            TarvoButton {
                kind: "text"
                text: root.view.okLabel
                onClicked: Files.resetWipe()
            }
        }
        AppAlert {
            objectName: "diskUtility.wipeError"
            width: parent.width
            visible: !root.view.wiping && !root.view.wipeDone && root.view.wipeErrorText !== ""
            tone: "error"
            message: root.view.wipeErrorText
        }
        TarvoButton {
            objectName: "diskUtility.wipeStart"
            visible: root.view.wipeAvailable && !root.view.wiping && !root.view.wipeDone
            kind: "secondary"
            text: root.view.wipeTitle
            onClicked: dialog.open()
        }
    }
    WipeLevelDialog {
        id: dialog
        view: root.view
        onFinished: result => { if (result !== undefined) Files.wipeSelected(result) }
    }
}
