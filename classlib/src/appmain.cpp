// The main routine of a program on the class library.
#include "afxwin.h"

int main(int argc, char **argv) { return AfxWinMain(argc, argv); }
