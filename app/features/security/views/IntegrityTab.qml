import QtQuick
import ZmKit
import App

// File integrity: the monitored paths, the baseline and check buttons, the stored
// baseline, a failure, the changes found, what could not be seen, all intact, or the
// introduction.
Flickable {
    id: root
    objectName: "security.integrity"
    readonly property integrityTabView view: Security.integrity
    contentHeight: column.height + 40
    clip: true

    function addPath() {
        if (Security.addMonitoredPath(pathField.text)) pathField.text = ""
    }

    Column {
        id: column
        x: 24
        y: 16
        width: root.width - 48
        spacing: 16
        AppCard {
            width: parent.width
            height: paths.implicitHeight + 28
            padding: 14
            Column {
                id: paths
                width: parent.width
                spacing: 8
                ZmLabel {
                    text: root.view.pathsTitle
                    textStyle: Zm.theme.bodyMedium
                    font.weight: Font.DemiBold
                    Accessible.role: Accessible.Heading
                }
                ZmLabel {
                    width: parent.width
                    text: root.view.pathsHint
                    textStyle: Zm.theme.bodySmall
                    color: Zm.theme.textSecondary
                    wrapMode: Text.Wrap
                }
                Repeater {
                    model: root.view.paths
                    delegate: Item {
                        required property pathLineView modelData
                        objectName: "security.integrity.path"
                        width: paths.width
                        height: 28
                        ZmLabel {
                            width: parent.width - 36
                            anchors.verticalCenter: parent.verticalCenter
                            text: parent.modelData.path
                            textStyle: Zm.theme.mono(12, Zm.theme.textPrimary, 1.3)
                            elide: Text.ElideMiddle
                        }
                        TarvoIconButton {
                            objectName: "security.integrity.removePath"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            icon: ZmGlyph.X
                            tooltip: parent.modelData.removeLabel
                            onClicked: Security.removeMonitoredPath(parent.modelData.key)
                        }
                    }
                }
                Item {
                    width: parent.width
                    height: pathField.height
                    TarvoTextField {
                        id: pathField
                        objectName: "security.integrity.pathField"
                        width: parent.width - 40
                        placeholderText: root.view.addHint
                        font.family: Zm.theme.mono(12, Zm.theme.textPrimary, 1.3).family
                        Accessible.name: root.view.addHint
                        onAccepted: root.addPath()
                    }
                    TarvoIconButton {
                        objectName: "security.integrity.addPath"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZmGlyph.Plus
                        tooltip: root.view.addTooltip
                        onClicked: root.addPath()
                    }
                }
            }
        }
        Row {
            spacing: 12
            TarvoButton {
                objectName: "security.integrity.compute"
                icon: ZmGlyph.Hash
                text: root.view.computeLabel
                enabled: root.view.computeEnabled
                busy: root.view.computing
                onClicked: Security.computeBaseline()
            }
            TarvoButton {
                objectName: "security.integrity.check"
                kind: "secondary"
                icon: ZmGlyph.ShieldCheck
                text: root.view.checkLabel
                enabled: root.view.checkEnabled
                busy: root.view.checking
                onClicked: Security.checkIntegrity()
            }
        }
        AppAlert {
            objectName: "security.integrity.stored"
            visible: root.view.storedText !== ""
            width: parent.width
            tone: "success"
            message: root.view.storedText
        }
        AppAlert {
            objectName: "security.integrity.failed"
            visible: root.view.errorText !== ""
            width: parent.width
            tone: "error"
            message: root.view.errorText
        }
        AppAlert {
            objectName: "security.integrity.unseen"
            visible: root.view.unseenText !== ""
            width: parent.width
            tone: "warning"
            message: root.view.unseenText
        }
        ZmLabel {
            visible: root.view.changes.length > 0
            text: root.view.changesTitle
            textStyle: Zm.theme.titleSmall
            Accessible.role: Accessible.Heading
        }
        Repeater {
            model: root.view.changes
            delegate: IntegrityChangeRow {
                required property integrityChangeRowView modelData
                width: column.width
                change: modelData
            }
        }
        NothingFoundCard {
            objectName: "security.integrity.intact"
            visible: root.view.allIntact
            width: parent.width
            icon: ZmGlyph.ShieldCheck
            title: root.view.intactTitle
            message: root.view.intactMessage
        }
        TarvoEmptyState {
            objectName: "security.integrity.intro"
            visible: root.view.showIntro
            width: parent.width
            icon: ZmGlyph.FileClock
            title: root.view.introTitle
            message: root.view.introHint
        }
    }
}
