import QtQuick
import Dorvo.Ui

// The Material skin of "menubar": the bar's surface (surface container, elevation 3, 4 px
// corners) under its entries, which are child controls laid out in a row by the behaviour.
ElevationBox {
    id: bar
    property string accessibleName: ""
    radius: 4
    elevation: 3
    Accessible.role: Accessible.MenuBar
    Accessible.name: bar.accessibleName
}
