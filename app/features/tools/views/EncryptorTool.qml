import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The file encryptor: mode toggle and file bar, then by state the idle note, the form,
// the spinner, the error or the result.
Item {
    id: root
    objectName: "tools.encryptor"
    readonly property var tool: Tools.encryptor
    readonly property encryptorToolView view: tool ? tool.view : emptyView
    property encryptorToolView emptyView

    function emptyFields() {
        password.text = ""
        output.text = ""
    }

    Connections {
        target: root.tool
        function onOutputProposed(path) { output.text = path }
    }

    Row {
        id: modes
        x: 16
        y: 12
        spacing: 8
        EncryptorModeButton {
            objectName: "tools.encryptor.mode.encrypt"
            selected: root.view.encrypting
            tappable: root.view.modesEnabled
            icon: ZmGlyph.Lock
            label: root.view.encryptLabel
            onTapped: { root.emptyFields(); root.tool.setMode(0) }
        }
        EncryptorModeButton {
            objectName: "tools.encryptor.mode.decrypt"
            selected: !root.view.encrypting
            tappable: root.view.modesEnabled
            icon: ZmGlyph.LockOpen
            label: root.view.decryptLabel
            onTapped: { root.emptyFields(); root.tool.setMode(1) }
        }
    }
    FileBar {
        id: bar
        anchors.top: modes.bottom
        width: parent.width
        bar: root.view.fileBar
        onChoose: root.tool.pickFile()
        onCleared: { root.emptyFields(); root.tool.clear() }
    }
    TarvoEmptyState {
        objectName: "tools.encryptor.idle"
        visible: root.view.body === "idle"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        icon: root.view.modeIcon
        title: root.view.idleTitle
        message: root.view.idleHint
    }
    Flickable {
        id: form
        objectName: "tools.encryptor.form"
        visible: root.view.body === "form"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZmScrollBar {}

        Column {
            id: column
            x: 20
            y: 16
            width: Math.min(form.width - 40, 640)
            spacing: 10
            ZmLabel {
                text: root.view.passwordLabel
                textStyle: Zm.theme.labelMedium
                font.weight: Font.DemiBold
            }
            Item {
                width: parent.width
                height: password.height
                ZmIcon {
                    id: key
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: ZmGlyph.KeyRound
                    size: 16
                    color: Zm.theme.textSecondary
                }
                TarvoPasswordField {
                    id: password
                    objectName: "tools.encryptor.password"
                    anchors.left: key.right
                    anchors.leftMargin: 8
                    anchors.right: reveal.left
                    anchors.rightMargin: 4
                    placeholderText: root.view.passwordHint
                    semanticLabel: root.view.passwordLabel
                    revealed: root.view.passwordVisible
                    Accessible.name: root.view.passwordLabel
                    onTextChanged: if (root.tool) root.tool.setPassword(text)
                }
                TarvoIconButton {
                    id: reveal
                    objectName: "tools.encryptor.reveal"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    icon: root.view.passwordVisible ? ZmGlyph.EyeOff : ZmGlyph.Eye
                    tooltip: root.view.revealLabel
                    onClicked: root.tool.togglePasswordVisibility()
                }
            }
            PasswordStrengthBar {
                objectName: "tools.encryptor.strength"
                width: parent.width
                visible: root.view.strengthSegments > 0
                segments: root.view.strengthSegments
                label: root.view.strengthLabel
                mark: root.view.strengthMark
            }
            Item { width: 1; height: 4 }
            ZmLabel {
                text: root.view.outputLabel
                textStyle: Zm.theme.labelMedium
                font.weight: Font.DemiBold
            }
            ZmLabel {
                width: parent.width
                text: root.view.outputHint
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
            }
            TarvoTextField {
                id: output
                objectName: "tools.encryptor.output"
                width: parent.width
                placeholderText: root.view.outputPlaceholder
                font.family: ZmFonts.mono
                font.pixelSize: 12
                Accessible.name: root.view.outputLabel
                onTextChanged: if (root.tool) root.tool.setOutputPath(text)
            }
            AppAlert {
                width: parent.width
                visible: root.view.lostPasswordWarning !== ""
                tone: "warning"
                message: root.view.lostPasswordWarning
            }
            TarvoButton {
                objectName: "tools.encryptor.action"
                enabled: root.view.actionEnabled
                icon: root.view.modeIcon
                text: root.view.actionLabel
                onClicked: root.view.replacesInput ? replaceConfirm.open() : root.tool.process()
            }
        }
    }
    EncryptorReplaceDialog {
        id: replaceConfirm
        view: root.view
        onConfirmed: root.tool.processReplacingInput()
    }
    ToolBusyView {
        objectName: "tools.encryptor.processing"
        visible: root.view.body === "processing"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        text: root.view.processing
        note: root.view.derivingKey
    }
    TarvoEmptyState {
        objectName: "tools.encryptor.error"
        visible: root.view.body === "error"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        error: true
        message: root.view.errorText
    }
    Column {
        objectName: "tools.encryptor.result"
        visible: root.view.body === "done"
        anchors.top: bar.bottom
        anchors.topMargin: 16
        x: 20
        width: Math.min(parent.width - 40, 640)
        spacing: 12
        AppCard {
            width: parent.width
            height: 64
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                ZmIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: ZmGlyph.CheckCircle2
                    size: 24
                    color: Zm.theme.statusGood
                }
                Column {
                    spacing: 2
                    ZmLabel {
                        objectName: "tools.encryptor.resultTitle"
                        text: root.view.resultTitle
                        textStyle: Zm.theme.titleSmall
                    }
                    ZmLabel {
                        text: root.view.completed
                        textStyle: Zm.theme.bodySmall
                        color: Zm.theme.textSecondary
                    }
                }
            }
        }
        Repeater {
            model: root.view.stats
            delegate: ToolStatLine {
                required property toolStatRow modelData
                width: parent.width
                row: modelData
            }
        }
    }
}
