#pragma once
// The windows' font: "MS UI Gothic" where it is installed, otherwise an installed
// Japanese Gothic face, so Japanese texts render.

#include <QFont>

QFont TredboxFont(double pointSize);
// Applies TredboxFont to a widget (its children inherit it unless they set their own).
class QWidget;
void ApplyTredboxFont(QWidget* widget, double pointSize);
