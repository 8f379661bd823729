#include "ui/application.h"
#include "ui/form1.h"

int main(int argc, char* argv[]) {
    ferolan::Application application(argc, argv);
    ferolan::TForm1 Form1;
    Form1.show();
    return application.exec();
}
