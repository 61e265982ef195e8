import QtQuick
import ZmKit
import App

// The page area's section theme: the theme on the page's accent, the ambient layer and the
// entrance animation, all keyed by the section.
Item {
    id: root
    objectName: "section-theme"
    default property alias content: entrance.content
    property string section: Shell.section
    Zm.theme: sectionTheme
    AnimatedTheme { id: sectionTheme; target: TarvoTheme.forMarker(Shell.dark, Shell.sectionMarker) }

    SectionBackground {
        anchors.fill: parent
        enabled: Shell.ambient.enabled
        section: root.section
        SectionEntrance {
            id: entrance
            anchors.fill: parent
            section: root.section
        }
    }
}
