#pragma once
// A named control of a window, found as a user would look for it by its name: one that is
// not there fails the test (and gives nullptr). Window tests only: Qt.

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <string>

namespace tredbox::testing {

template <class T>
T* Find(const QObject& parent, const QString& name) {
  T* child = parent.findChild<T*>(name);
  EXPECT_NE(child, nullptr) << name.toStdString();
  return child;
}
template <class T>
T* Find(const QObject& parent, const char* name) {
  return Find<T>(parent, QString::fromUtf8(name));
}
template <class T>
T* Find(const QObject& parent, const std::string& name) {
  return Find<T>(parent, QString::fromStdString(name));
}
// Under a window or page the test holds by pointer.
template <class T, class Name>
T* Find(const QObject* parent, const Name& name) {
  EXPECT_NE(parent, nullptr);
  return parent == nullptr ? nullptr : Find<T>(*parent, name);
}

}  // namespace tredbox::testing
