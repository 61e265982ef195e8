import QtQuick
import ZmKit
import App

// One row for each of six systems: whether it waits on the user, with a way to its page.
TarvoCard {
    id: root
    objectName: "dashboard.poll"
    readonly property pollCardView view: Dashboard.poll
    title: view.title
    trailing: DashboardNote { text: root.view.trailer; wrapMode: Text.NoWrap }

    Column {
        width: parent.width
        Repeater {
            model: root.view.rows
            delegate: PollRowItem {
                required property pollRow modelData
                width: parent.width
                row: modelData
            }
        }
    }
}
