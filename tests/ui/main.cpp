// The test runner of dorvo_ui_tests: one QGuiApplication on the real X display (Xvfb with a
// window manager under scripts/test.sh), since window and rendering tests need one.
#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
