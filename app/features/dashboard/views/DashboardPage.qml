import QtQuick
import ZmKit
import App

// The start page: the header, the mission timeline and two columns of cards (one column
// below 900 pixels). The metrics it shows are polled only while it is on screen, in a
// window that is neither hidden nor minimised.
Item {
    id: root
    objectName: "page-dashboard"
    readonly property bool twoColumns: flick.width - 48 >= 900
    readonly property real inner: flick.width - 48

    // On screen: the window shown and not minimised, the application not hidden.
    readonly property bool onScreen: AmbientMotion.runs(true, Qt.application.state,
                                                        Window.window ? Window.window.visibility
                                                                      : Window.Windowed,
                                                        false)

    onOnScreenChanged: onScreen ? Dashboard.showPage() : Dashboard.hidePage()
    Component.onCompleted: if (onScreen) Dashboard.showPage()
    Component.onDestruction: Dashboard.hidePage()

    Flickable {
        id: flick
        objectName: "dashboard.scroll"
        anchors.fill: parent
        contentHeight: column.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 24
            y: 16
            width: root.inner
            spacing: 16

            DashboardHeader { width: parent.width }
            MissionTimelineCard { width: parent.width }

            Item {
                width: parent.width
                height: root.twoColumns ? Math.max(left.height, right.height)
                                        : left.height + 16 + right.height
                Column {
                    id: left
                    width: root.twoColumns ? (parent.width - 16) * 3 / 5 : parent.width
                    spacing: 16
                    Loader {
                        width: parent.width
                        active: Dashboard.scanning
                        visible: active
                        sourceComponent: sequenceCard
                    }
                    SystemsPollCard { width: parent.width }
                    MissionLogCard { width: parent.width }
                }
                Column {
                    id: right
                    x: root.twoColumns ? left.width + 16 : 0
                    y: root.twoColumns ? 0 : left.height + 16
                    width: root.twoColumns ? (parent.width - 16) * 2 / 5 : parent.width
                    spacing: 16
                    TelemetryCard { width: parent.width }
                    MissionRecordCard { width: parent.width }
                    HostLine { width: parent.width }
                    FerrowLaunchTile { width: parent.width }
                }
            }
        }
    }
    Component { id: sequenceCard; SequenceCard {} }
}
