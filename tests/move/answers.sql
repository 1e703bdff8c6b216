/* What each dependent of dependents.sql answers; the trigger and the check constraint
   answer to an insert, which is rolled back. */
SET LIST ON;
SELECT ID, NAME, NAME_UPPER, NAME_KEY FROM PEOPLE ORDER BY ID;
SELECT * FROM AGES ORDER BY ID;
SELECT * FROM PADDED(42);
SET TERM ^ ;
EXECUTE BLOCK RETURNS (INSERTED VARCHAR(80)) AS
BEGIN
  INSERT INTO PEOPLE (ID, NAME, BORN) VALUES (3, 'Ashcraft', TIMESTAMP '1999-12-31 23:59:59');
  SELECT 'kept by the check, keyed by the trigger: ' || NAME_KEY || ' ' || NAME_UPPER FROM PEOPLE WHERE ID = 3
    INTO INSERTED;
  SUSPEND;
  BEGIN
    INSERT INTO PEOPLE (ID, NAME) VALUES (4, 'a name much longer than twenty');
    INSERTED = 'a name of 30 letters passed the check';
    WHEN GDSCODE check_constraint DO INSERTED = 'a name of 30 letters refused by the check';
  END
  SUSPEND;
END^
SET TERM ; ^
ROLLBACK;
