// Entry point: hands the command line to the application.
#include "app/application.h"

int main(int argc, char** argv) { return qb::RunApplication(argc, argv); }
