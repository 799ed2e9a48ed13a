import QtQuick
import Dorvo.Ui

// The filled, raised, rounded box under a dialog, a sheet, a snack bar or a banner, drawn by the
// shared box painter.
ElevationBox {
}
