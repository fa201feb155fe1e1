// placeholder
int wmain(){return 0;}
