import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The SSL checker: a domain to check, the recent domains, the failure, then the spinner,
// the certificate card or the idle hint.
Item {
    id: root
    objectName: "tools.ssl"
    readonly property var tool: Tools.ssl
    readonly property sslToolView view: tool ? tool.view : emptyView
    property sslToolView emptyView

    function check() {
        if (root.tool) root.tool.check(domain.text)
    }

    Column {
        id: controls
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 8
        Row {
            width: parent.width
            spacing: 8
            TarvoTextField {
                id: domain
                objectName: "tools.ssl.domain"
                width: parent.width - checkButton.width - 8
                placeholderText: root.view.domainHint
                font.family: ZmFonts.mono
                enabled: !root.view.checking
                Accessible.name: root.view.domainHint
                onAccepted: root.check()
            }
            TarvoButton {
                id: checkButton
                objectName: "tools.ssl.check"
                icon: ZmGlyph.ShieldCheck
                text: root.view.checkLabel
                busy: root.view.checking
                enabled: !root.view.checking
                onClicked: root.check()
            }
        }
        Row {
            objectName: "tools.ssl.recent"
            visible: root.view.recentDomains.length > 0
            spacing: 6
            ZmLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.view.recentLabel
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
            }
            Repeater {
                model: root.view.recentDomains
                delegate: TarvoChip {
                    required property string modelData
                    required property int index
                    objectName: "tools.ssl.recent." + index
                    label: modelData
                    enabled: !root.view.checking
                    onTapped: {
                        domain.text = modelData
                        root.check()
                    }
                }
            }
        }
        AppAlert {
            objectName: "tools.ssl.error"
            visible: root.view.errorText !== ""
            width: parent.width
            tone: "error"
            message: root.view.errorText
        }
    }
    Rectangle {
        id: divider
        anchors.top: controls.bottom
        anchors.topMargin: 8
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
    Item {
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        ToolBusyView {
            objectName: "tools.ssl.checking"
            visible: root.view.body === "checking"
            anchors.fill: parent
            text: root.view.inspecting
        }
        TarvoEmptyState {
            objectName: "tools.ssl.idle"
            visible: root.view.body === "idle"
            anchors.fill: parent
            icon: ZmGlyph.Lock
            title: root.view.idleHint
            message: root.view.idleSubtitle
        }
        ListView {
            id: list
            objectName: "tools.ssl.certs"
            visible: root.view.body === "certs"
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.certs
            ScrollBar.vertical: ZmScrollBar {}
            delegate: SslCertCard {
                required property sslCertView modelData
                required property int index
                width: list.width
                cert: modelData
                onCopied: root.tool.copyFingerprint(index)
            }
        }
    }
}
