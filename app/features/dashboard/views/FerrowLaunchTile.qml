import QtQuick
import ZmKit
import App

// The tile that starts the maker's file-sharing application.
AppCard {
    id: root
    objectName: "dashboard.ferrow"
    clickable: true
    implicitHeight: Math.max(64, texts.height + 2 * effectivePadding)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: Dashboard.ferrowTitle + ", " + Dashboard.ferrowLine
    Accessible.onPressAction: Dashboard.launchFerrow()
    Keys.onSpacePressed: Dashboard.launchFerrow()
    Keys.onReturnPressed: Dashboard.launchFerrow()
    onTapped: Dashboard.launchFerrow()

    Row {
        anchors.fill: parent
        spacing: 12
        ZmIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: ZmGlyph.Rocket
            size: 20
            color: Zm.theme.textSecondary
        }
        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 20 - 18 - 24
            ZmLabel {
                text: Dashboard.ferrowTitle
                textStyle: Zm.theme.titleSmall
                font.weight: Font.Bold
                Accessible.ignored: true
            }
            ZmLabel {
                width: parent.width
                text: Dashboard.ferrowLine
                textStyle: Zm.theme.bodySmall
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
        ZmIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: ZmGlyph.ExternalLink
            size: 18
            color: Zm.theme.textSecondary
        }
    }
    TarvoFocusRing { target: root }
}
