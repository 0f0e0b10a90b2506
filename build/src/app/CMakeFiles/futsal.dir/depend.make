# Empty dependencies file for futsal.
# This may be replaced when dependencies are built.
