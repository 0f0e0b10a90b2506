# Empty dependencies file for futsal_app.
# This may be replaced when dependencies are built.
