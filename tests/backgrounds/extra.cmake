# Level files with absurd numbers must be refused before anything large is allocated.
set(QVT_AREA_MAX_ALLOCATION_MB 256)
